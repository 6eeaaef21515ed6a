// DocumentEditor: indenting, and how the text is laid out on screen.

#include "documenteditor.h"

#include "autoindent.h"
#include "scintillaview.h"

#include <algorithm>

void DocumentEditor::setAutoIndent(bool on)
{
    indenting->setEnabled(on);
}

void DocumentEditor::setTabWidth(int columns)
{
    view->setTabWidth(std::clamp(columns, 1, 16));
    // Indenting goes by the tab width too.
    view->send(Sci::SCI_SETINDENT, 0);
}

int DocumentEditor::tabWidth() const
{
    return view->tabWidth();
}

void DocumentEditor::setIndentWithTabs(bool tabs)
{
    view->setIndentationsUseTabs(tabs);
}

bool DocumentEditor::indentsWithTabs() const
{
    return view->indentationsUseTabs();
}
