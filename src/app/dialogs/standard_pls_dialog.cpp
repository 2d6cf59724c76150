/*
 * Builds the export choice dialog: two radio buttons for the transcription alphabet, an engine
 * combo box and an OK/Cancel bar. The caller reads alphabet() and engineName() once the dialog is
 * accepted.
 */
#include "app/dialogs/standard_pls_dialog.h"

#include "app/widgets/engine_combo_box.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lexorama::app {

StandardPlsDialog::StandardPlsDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("StandardPlsDialog"));
    setWindowTitle(QStringLiteral("Экспорт в стандартный PLS"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Записать транскрипции в алфавите:"), this));
    IpaRadioButton = new QRadioButton(QStringLiteral("IPA (читают все синтезаторы)"), this);
    IpaRadioButton->setObjectName(QStringLiteral("IpaRadioButton"));
    // IPA starts checked. Both buttons share one parent, so Qt keeps them exclusive and checking
    // X-SAMPA unchecks IPA.
    IpaRadioButton->setChecked(true);
    XSampaRadioButton = new QRadioButton(QStringLiteral("X-SAMPA"), this);
    XSampaRadioButton->setObjectName(QStringLiteral("XSampaRadioButton"));
    layout->addWidget(IpaRadioButton);
    layout->addWidget(XSampaRadioButton);
    layout->addWidget(new QLabel(QStringLiteral("Для синтезатора (его символы и ограничения):"), this));
    Engine = new EngineComboBox(this);
    layout->addWidget(Engine);
    layout->addWidget(new QLabel(QStringLiteral("Поля grammar, lexname и comment в файл не попадут."), this));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString StandardPlsDialog::engineName() const
{
    // The answer comes straight from the combo box.
    return Engine->engineName();
}

exchange::PlsAlphabet StandardPlsDialog::alphabet() const
{
    // Only a checked X-SAMPA button gives XSampa; every other state gives Ipa.
    return XSampaRadioButton->isChecked() ? exchange::PlsAlphabet::XSampa : exchange::PlsAlphabet::Ipa;
}

} // namespace lexorama::app
