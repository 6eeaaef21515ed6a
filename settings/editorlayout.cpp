/*
 * Holds the editor options in memory, updated before changed() fires, so slots reading options()
 * see the new choice.
 */
#include "editorlayout.h"

EditorLayout::EditorLayout(QObject *parent) : QObject(parent), current(EditorOptions::load())
{
}

std::optional<QString> EditorLayout::choose(const EditorOptions &wanted)
{
    if (auto reason = wanted.save())
        return reason;
    current = wanted;
    Q_EMIT changed(current);
    return std::nullopt;
}
