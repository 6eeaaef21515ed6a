// DocumentEditor: the helpers while writing HTML, switched on and off, and the marks of the
// HTML check.

#include "documenteditor.h"

#include "breakmirror.h"
#include "completionlist.h"
#include "htmlcheck.h"
#include "scintillaview.h"
#include "spellunderline.h"
#include "tagautoclose.h"
#include "taghighlight.h"

void DocumentEditor::setAutoClose(bool on) { autoClose->setEnabled(on); }
void DocumentEditor::setCompletion(bool on) { completion->setEnabled(on); }
void DocumentEditor::setTagMatching(bool on) { tagHighlight->setEnabled(on); }
void DocumentEditor::setSpellCheck(bool on) { spelling->setEnabled(on); }

void DocumentEditor::checkSpellingNow()
{
    ensureLoaded();
    spelling->checkNow();
}

void DocumentEditor::setCheckMarks(const std::vector<HtmlFinding> &findings)
{
    constexpr int margin = checkMargin;
    constexpr int marker = 1;
    ensureLoaded();
    view->send(Sci::SCI_MARKERDEFINE, marker, Sci::SC_MARK_CIRCLE);
    view->send(Sci::SCI_MARKERSETBACK, marker, 0x2020E0);   // BGR: red
    view->send(Sci::SCI_SETMARGINTYPEN, margin, Sci::SC_MARGIN_SYMBOL);
    view->send(Sci::SCI_SETMARGINMASKN, margin, 1 << marker);
    // Deleting them all walks every line of the text, marked or not: in a long page that
    // costs more than finding the few marked ones.
    for (long line = view->send(Sci::SCI_MARKERNEXT, 0, 1 << marker); line >= 0;
         line = view->send(Sci::SCI_MARKERNEXT, line, 1 << marker))
        view->send(Sci::SCI_MARKERDELETE, line, marker);
    // Without cuts the document's lines are the component's: no character offset need be
    // converted (the first conversion in a big page builds an index of its lines).
    const bool cut = hasDisplayBreaks();
    for (const HtmlFinding &finding : findings)
        view->send(Sci::SCI_MARKERADD,
                   cut ? view->send(Sci::SCI_LINEFROMPOSITION, mirror->positionOf(finding.offset))
                       : finding.line - 1,
                   marker);
    view->send(Sci::SCI_SETMARGINWIDTHN, margin, findings.empty() ? 0 : view->lineHeight());
}
