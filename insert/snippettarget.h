#pragma once

#include <functional>

class QString;

// What the insertion commands need of a document editor.
class SnippetTarget
{
public:
    virtual ~SnippetTarget() = default;
    // Replaces the selection (or inserts at the caret); afterwards nothing is selected and the
    // caret stands right after the text. Line breaks in text become the editor's line breaks.
    virtual void setSelText(const QString &text) = 0;
    virtual void giveFocus() = 0;
};

// How a dialog finds the editor it writes into at the moment it writes (for the generators:
// the editor of the selected tab).
using SnippetTargetLookup = std::function<SnippetTarget *()>;
