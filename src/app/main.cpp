/*
 * Starts the program by handing the command line to runApplication and returning its result.
 */
#include "app/application/application.h"

int main(int argc, char **argv)
{
    return lexorama::app::runApplication(argc, argv);
}
