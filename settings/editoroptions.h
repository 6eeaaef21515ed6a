#pragma once

#include <QString>

#include <optional>

// How the editors lay out and indent the text: the width of a tab, whether indenting puts in
// tabs or spaces, whether long lines wrap at the window's edge and whether elements can be
// folded. Kept in a file of its own in the configuration folder, beside the program's four
// settings files and apart from them.
struct EditorOptions
{
    static constexpr int maxTabWidth = 16;

    int tabWidth = 8;              // columns from one tab stop to the next, 1 to maxTabWidth
    bool indentWithTabs = true;    // Tab and indenting put in tabs; else spaces to the next stop
    bool wordWrap = false;         // display only: the text keeps its own line breaks
    bool folding = false;          // elements and comments fold from the margin

    bool operator==(const EditorOptions &) const = default;

    static QString path();
    // The stored choice; the defaults where the file holds none, or a value out of range.
    static EditorOptions load();
    // The reason, in Italian, when the file could not be written.
    std::optional<QString> save() const;
};
