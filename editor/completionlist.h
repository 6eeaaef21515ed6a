#pragma once

#include <QObject>
#include <QStringList>

class ScintillaView;

// The component's completion list for HTML: element names after "<", the element's
// attributes after a space in its start tag, named character references after "&" (each
// shown with its character); in CSS, property names and then their values. It narrows as the
// user types; Return or Tab takes the selected name, Esc closes it.
class CompletionList : public QObject
{
    Q_OBJECT
public:
    CompletionList(ScintillaView &view, QObject *parent);
    void setEnabled(bool on);

private:
    void characterAdded(int character);
    void chosen(const char *text, int position);
    // The CSS names that complete what is typed at caret in a STYLE block or attribute.
    void cssNames(long caret, QStringList &names, qsizetype &wordLength);

    ScintillaView &view;
    bool enabled = true;
    bool references = false;   // the list shown holds references
};
