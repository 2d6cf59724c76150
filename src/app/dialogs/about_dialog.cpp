/*
 * The about box: fixed texts beside a 64-pixel animation decoded from a Base64 resource. A real
 * show makes a new GifPlayer and paints its first frame; each tick of the idle timer advances one
 * frame and paints it, and a real hide stops the timer and drops the player. Minimising and
 * restoring neither restart nor drop it, and frameNumber reports -1 whenever no player exists.
 */
#include "app/dialogs/about_dialog.h"

#include "app/widgets/gif_player.h"
#include "app/widgets/idle_timer.h"
#include "common/resources.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace lexorama::app {

namespace {

using namespace std::chrono_literals;

// The animation as the program keeps it: a GIF as Base64 text over several lines.
QByteArray storedPicture()
{
    // A missing resource gives empty text, so the player is given empty bytes.
    const std::string_view text = resources::find("about/picture.b64").value_or(std::string_view{});
    // Not strict: the line breaks are skipped.
    return QByteArray::fromBase64(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

QLabel *centredLabel(const char *name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("О программе..."));
    // Set before centring, which uses rect() and so this size.
    setFixedSize(343, 195);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(64, 64);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    OkButton = new QPushButton(QStringLiteral("Ок"));
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    // Paused between frames: Image1Paint starts it and each timeout stops it first, so at most one
    // frame is due at a time.
    IdleTimer1 = new IdleTimer(100ms, this);
    connect(IdleTimer1, &IdleTimer::timeout, this, &AboutDialog::IdleTimer1Timer);

    auto *top = new QHBoxLayout;
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addWidget(buildTexts(), 1);
    // A blank of the image's width on the right balances the image on the left.
    top->addSpacing(Image1->width()); // keeps the texts centred in the window
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(OkButton, 0, Qt::AlignHCenter);
}

AboutDialog::~AboutDialog() = default;

QWidget *AboutDialog::buildTexts()
{
    auto *texts = new QWidget;
    auto *column = new QVBoxLayout(texts);
    column->setContentsMargins(0, 0, 0, 0);
    ProductName = centredLabel("ProductName", QStringLiteral("Lexorama"));
    QFont bold = ProductName->font();
    bold.setBold(true);
    ProductName->setFont(bold);
    Version = centredLabel("Version", QStringLiteral("Версия ") + QStringLiteral(LEXORAMA_VERSION));
    CreditLabel = centredLabel("CreditLabel", QStringLiteral("Команда Lexorama\nПроект Lexorama"));
    CreditLabel->setWordWrap(true);
    Year = centredLabel("Year", QString::number(LEXORAMA_BUILD_YEAR)
                                    + QStringLiteral(" · лицензия GNU GPL 3.0 или более поздняя"));
    for (QLabel *label : {ProductName, Version, CreditLabel, Year})
        column->addWidget(label);
    return texts;
}

int AboutDialog::frameNumber() const
{
    // gifPlayer_ exists only between FormShow and FormClose.
    return gifPlayer_ ? gifPlayer_->frameNumber() : -1;
}

void AboutDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) // not when shown again after being minimised
        FormShow();
}

void AboutDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // A spontaneous hide is minimising; only a real close drops the animation.
    if (!event->spontaneous())
        FormClose();
}

void AboutDialog::FormShow()
{
    // A new player each time the box opens is what makes the animation start from frame 0.
    gifPlayer_ = std::make_unique<GifPlayer>(storedPicture());
    // Stopped before the first paint so that a timer left running cannot advance a frame that was
    // never shown.
    IdleTimer1->stop();
    Image1Paint();
}

void AboutDialog::FormClose()
{
    IdleTimer1->stop();
    gifPlayer_.reset();
}

// The frame that is due at the picture's own size; transparent parts show the window's colour.
void AboutDialog::Image1Paint()
{
    // Needs gifPlayer_; it is only called after FormShow made one, and FormClose stops the timer
    // before dropping it.
    Image1->setPixmap(QPixmap::fromImage(gifPlayer_->frame()));
    IdleTimer1->start();
}

void AboutDialog::IdleTimer1Timer()
{
    // Stopped, advanced, then restarted by Image1Paint, so each timeout moves exactly one frame.
    IdleTimer1->stop();
    gifPlayer_->advance();
    Image1Paint();
}

} // namespace lexorama::app
