/*
 * Fills the box with an any-engine item whose data is an empty string, then one item per known
 * engine profile. Each profile item shows its title, or its name when the title is empty or the
 * profile is missing, and carries the name as data.
 */
#include "app/widgets/engine_combo_box.h"

#include "check/engine_profile.h"

namespace lexorama::app {

EngineComboBox::EngineComboBox(QWidget *parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("EngineComboBox"));
    addItem(QStringLiteral("Любой синтезатор (только сам словарь)"), QString());
    for (const std::string &name : check::EngineProfile::names()) {
        const std::optional<check::EngineProfile> engine = check::EngineProfile::named(name);
        addItem(QString::fromStdString(engine && !engine->title.empty() ? engine->title : name),
                QString::fromStdString(name));
    }
}

QString EngineComboBox::engineName() const
{
    return currentData().toString();
}

void EngineComboBox::setEngineName(const QString &name)
{
    // findData gives -1 for an unknown name; max turns that into item 0, the any-engine entry.
    setCurrentIndex(std::max(0, findData(name)));
}

} // namespace lexorama::app
