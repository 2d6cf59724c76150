#include "app/dialogs/check_dialog.h"

#include "app/widgets/engine_combo_box.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace lexorama::app {

// Asks which speech engine the lexicon is checked for: an engine combo box preset to the given
// name, with OK and Cancel wired to accept and reject. The caller reads engineName() after exec;
// it returns the combo box's current choice whether or not the box was accepted, so the caller
// must check exec's result.
CheckDialog::CheckDialog(QWidget *parent, const QString &engineName) : QDialog(parent)
{
    setObjectName(QStringLiteral("CheckDialog"));
    setWindowTitle(QStringLiteral("Проверка словаря"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Синтезатор, для которого готовится словарь:"), this));
    Engine = new EngineComboBox(this);
    Engine->setEngineName(engineName);
    layout->addWidget(Engine);
    layout->addWidget(new QLabel(QStringLiteral("Проверяются записи, которые показывает таблица."), this));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString CheckDialog::engineName() const
{
    return Engine->engineName();
}

} // namespace lexorama::app
