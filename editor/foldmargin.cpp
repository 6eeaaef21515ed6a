#include "foldmargin.h"

#include "scintillaview.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

bool isHeader(const ScintillaView &view, long line)
{
    return view.send(Sci::SCI_GETFOLDLEVEL, line) & Sci::SC_FOLDLEVELHEADERFLAG;
}

} // namespace

// The boxes, drawn over the component's margin once the component has drawn the screen, by
// which time the lines on it are styled and their blocks known. Clicks go through to the
// component, which tells of them as clicks in its margin.
class FoldBoxes : public QWidget
{
public:
    FoldBoxes(FoldMargin &folds, QWidget *viewport) : QWidget(viewport), folds(folds)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(viewport->rect());
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        const ScintillaView &view = folds.view;
        int left = 0;
        for (int before = 0; before < FoldMargin::margin; ++before)
            left += int(view.send(Sci::SCI_GETMARGINWIDTHN, before));
        const int width = int(view.send(Sci::SCI_GETMARGINWIDTHN, FoldMargin::margin));
        const QRect column(left, 0, width, height());
        if (width <= 0 || !event->rect().intersects(column))
            return;
        QPainter p(this);
        p.setClipRect(column & event->rect());
        const int lineHeight = view.lineHeight();
        const int side = std::max(5, (std::min(width, lineHeight) * 5 / 8) | 1);
        // The lines of the screen as shown: those a fold hides are not walked.
        const long firstShown = view.send(Sci::SCI_GETFIRSTVISIBLELINE);
        const long lastShown = firstShown + view.send(Sci::SCI_LINESONSCREEN) + 1;
        const long lines = view.send(Sci::SCI_GETLINECOUNT);
        long previous = -1;
        for (long shown = firstShown; shown <= lastShown; ++shown) {
            const long line = view.send(Sci::SCI_DOCLINEFROMVISIBLE, shown);
            if (line == previous || line >= lines)
                continue;
            previous = line;
            if (!isHeader(view, line))
                continue;
            const int top = int(view.send(Sci::SCI_POINTYFROMPOSITION, 0, view.send(Sci::SCI_POSITIONFROMLINE, line)));
            if (top > event->rect().bottom() || top + lineHeight < event->rect().top())
                continue;
            const QRect box(left + (width - side) / 2, top + (lineHeight - side) / 2, side, side);
            p.setPen(folds.ink);
            p.setBrush(folds.fill);
            p.drawRect(box.adjusted(0, 0, -1, -1));
            const int middle = box.top() + side / 2, centre = box.left() + side / 2;
            p.drawLine(box.left() + 2, middle, box.right() - 2, middle);
            if (!view.send(Sci::SCI_GETFOLDEXPANDED, line))
                p.drawLine(centre, box.top() + 2, centre, box.bottom() - 2);
        }
    }

private:
    FoldMargin &folds;
};

FoldMargin::FoldMargin(ScintillaView &view, QObject *parent)
    : QObject(parent), view(view), boxes(new FoldBoxes(*this, view.viewport()))
{
    view.send(Sci::SCI_SETMARGINTYPEN, margin, Sci::SC_MARGIN_SYMBOL);
    view.send(Sci::SCI_SETMARGINMASKN, margin, 0);
    view.send(Sci::SCI_SETMARGINWIDTHN, margin, 0);
    // Lines come out of hiding when the caret or an edit reaches them, and when the line that
    // folded them no longer starts a block.
    view.send(Sci::SCI_SETAUTOMATICFOLD, Sci::SC_AUTOMATICFOLD_SHOW | Sci::SC_AUTOMATICFOLD_CHANGE);
    view.viewport()->installEventFilter(this);
    boxes->hide();
    connect(&view, &QsciScintillaBase::SCN_MARGINCLICK, this, [this](int position, int, int clicked) {
        if (clicked != margin)
            return;
        const long line = this->view.send(Sci::SCI_LINEFROMPOSITION, position);
        if (isHeader(this->view, line)) {
            this->view.send(Sci::SCI_TOGGLEFOLD, line);
            boxes->update();
        }
    });
}

void FoldMargin::setEnabled(bool on)
{
    if (on == enabled)
        return;
    enabled = on;
    if (!on)
        unfoldAll();
    // The highlighter works out the blocks as it styles, from the styled end on, which costs it
    // a sixth of its time: a change of these has the text styled afresh as it is shown.
    view.SendScintilla(Sci::SCI_SETPROPERTY, "fold", on ? "1" : "0");
    view.SendScintilla(Sci::SCI_SETPROPERTY, "fold.html", on ? "1" : "0");
    view.send(Sci::SCI_SETMARGINSENSITIVEN, margin, on);
    boxes->setVisible(on);
    resize();
}

void FoldMargin::resize()
{
    view.send(Sci::SCI_SETMARGINWIDTHN, margin, enabled ? view.lineHeight() : 0);
    boxes->update();
}

void FoldMargin::setColours(const QColor &outline, const QColor &inside)
{
    ink = outline;
    fill = inside;
    boxes->update();
}

void FoldMargin::toggle(long line)
{
    if (!enabled || line < 0)
        return;
    const long header = isHeader(view, line) ? line : view.send(Sci::SCI_GETFOLDPARENT, line);
    if (header < 0)
        return;
    view.send(Sci::SCI_TOGGLEFOLD, header);
    boxes->update();
}

void FoldMargin::unfoldAll()
{
    view.send(Sci::SCI_FOLDALL, Sci::SC_FOLDACTION_EXPAND);
    boxes->update();
}

void FoldMargin::show(long line)
{
    // Asked only of a hidden line: the component would otherwise wrap every line not yet
    // wrapped before it answers.
    if (!view.send(Sci::SCI_GETLINEVISIBLE, line))
        view.send(Sci::SCI_ENSUREVISIBLE, line);
}

bool FoldMargin::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        boxes->setGeometry(view.viewport()->rect());
    return QObject::eventFilter(watched, event);
}
