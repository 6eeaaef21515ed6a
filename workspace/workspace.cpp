#include "workspace.h"

#include "document.h"
#include "documenteditor.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The mark on the tab of a changed document: a dot before the caption.
QIcon changedMark()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x80, 0x30, 0x00), 1));
    painter.setBrush(QColor(0xE0, 0x60, 0x10));
    painter.drawEllipse(QRectF(3.5, 3.5, 9, 9));
    painter.end();
    return QIcon(pixmap);
}

QString editorName(int slot)
{
    return QStringLiteral("codice(%1)").arg(slot);
}

} // namespace

Workspace::Workspace(JournalKeeper *journals, QWidget *parent)
    : QWidget(parent), journals(journals), TabStrip1(new QTabBar(this)), changedIcon(changedMark()),
      waiting(slotCount, nullptr)
{
    setObjectName(QStringLiteral("Workspace"));
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setFocusPolicy(Qt::StrongFocus);
    TabStrip1->setElideMode(Qt::ElideLeft);   // the file name, at the end of the path, stays readable
    TabStrip1->setUsesScrollButtons(true);
    TabStrip1->setExpanding(false);
    TabStrip1->setDrawBase(false);
    TabStrip1->setTabsClosable(true);
    connect(TabStrip1, &QTabBar::tabCloseRequested, this, [this](int index) { Q_EMIT closeRequested(index + 1); });
    TabStrip1->installEventFilter(this);

    // The editors share one place; only the visible one takes it.
    auto *page = new QFrame(this);
    page->setFrameShape(QFrame::StyledPanel);
    stack = new QGridLayout(page);
    stack->setContentsMargins(1, 1, 1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TabStrip1);
    layout->addWidget(page, 1);

    open(codice(1));
    codice(1)->setVisible(true);

    connect(TabStrip1, &QTabBar::currentChanged, this, &Workspace::tabSwitch);
    // A click on the tab that is already selected changes no index but is a selection all the
    // same; a click on another tab arrives through currentChanged.
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0 && index == TabStrip1->currentIndex())
            tabSwitch();
    });
}

// The pages go before the editors they hold and the journals they keep.
Workspace::~Workspace()
{
    documents.clear();
}

Document &Workspace::document(int slot) const
{
    return *documents.at(size_t(slot - 1));
}

int Workspace::slotOf(const Document &page) const
{
    const auto found = std::find_if(documents.begin(), documents.end(),
                                    [&page](const std::unique_ptr<Document> &open) { return open.get() == &page; });
    return found == documents.end() ? 0 : int(found - documents.begin()) + 1;
}

DocumentEditor *Workspace::codice(int slot) const
{
    if (slot >= 1 && slot <= docCount())
        return &document(slot).editor();
    DocumentEditor *editor = waiting.at(size_t(slot - docCount() - 1));
    // Made on first use: to the caller it was always there.
    return editor ? editor : const_cast<Workspace *>(this)->makeEditor(slot);
}

DocumentEditor *Workspace::makeEditor(int slot)
{
    auto *editor = new DocumentEditor(stack->parentWidget());
    waiting[size_t(slot - docCount() - 1)] = editor;
    editor->setObjectName(editorName(slot));
    editor->setVisible(false);
    stack->addWidget(editor, 0, 0);
    // In the focus chain right after the editor made before it, as if all had been made at
    // once: a hidden editor hands the focus on along that chain.
    if (lastMade)
        QWidget::setTabOrder(lastMade->focusProxy(), editor->focusProxy());
    lastMade = editor;
    editor->reserveShortcuts(reservedKeys);
    Q_EMIT editorMade(editor);
    return editor;
}

std::vector<DocumentEditor *> Workspace::madeEditors() const
{
    std::vector<DocumentEditor *> made;
    for (const std::unique_ptr<Document> &page : documents)
        made.push_back(&page->editor());
    for (DocumentEditor *editor : waiting)
        if (editor)
            made.push_back(editor);
    return made;
}

void Workspace::forEveryEditor(QObject *context, const std::function<void(DocumentEditor *)> &setUp)
{
    for (DocumentEditor *editor : madeEditors())
        setUp(editor);
    connect(this, &Workspace::editorMade, context, setUp);
}

bool Workspace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TabStrip1 && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const int index = TabStrip1->tabAt(mouse->position().toPoint());
        if (mouse->button() == Qt::MiddleButton && index >= 0) {
            Q_EMIT closeRequested(index + 1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

int Workspace::selectedTab() const
{
    return TabStrip1->currentIndex() + 1;
}

QString Workspace::caption(int slot) const
{
    return TabStrip1->tabText(slot - 1);
}

Document &Workspace::open(DocumentEditor *editor)
{
    // The editor leaves the ones waiting, from the front: it is the next slot's.
    waiting.erase(waiting.begin());
    documents.push_back(std::make_unique<Document>(*editor, journals));
    Document &page = *documents.back();
    TabStrip1->addTab(QString());
    const auto showCaption = [this, &page] {
        const int index = slotOf(page) - 1;
        TabStrip1->setTabText(index, page.caption());
        TabStrip1->setTabToolTip(index, page.caption());
    };
    showCaption();
    connect(&page, &Document::pathChanged, this, showCaption);
    connect(&page, &Document::changedChanged, this, [this, &page](bool changed) {
        TabStrip1->setTabIcon(slotOf(page) - 1, changed ? changedIcon : QIcon());
    });
    Q_EMIT documentAdded(page);
    return page;
}

Document &Workspace::takeNextSlot()
{
    Q_ASSERT(!isFull());
    const int n = docCount() + 1;
    DocumentEditor *editor = codice(n);
    for (int slotIndex = activeDoc_ + 1; slotIndex <= n; ++slotIndex)
        if (DocumentEditor *made = slotIndex < n ? codice(slotIndex) : editor)
            made->setVisible(false);
    return open(editor);
}

bool Workspace::hasChangedMark(int slot) const
{
    return !TabStrip1->tabIcon(slot - 1).isNull();
}

void Workspace::tabSwitch()
{
    const int selected = selectedTab();
    if (selected < 1)
        return;
    Q_EMIT switchingTab();
    DocumentEditor *reference = codice(1);
    DocumentEditor *last = codice(docCount());
    last->setFontName(reference->fontName());
    last->setFontSize(reference->fontSize());
    for (int k = 1; k <= slotCount; ++k)
        if (DocumentEditor *editor = k == selected || k <= docCount() ? codice(k) : waiting.at(size_t(k - docCount() - 1)))
            editor->setVisible(k == selected);
    activeDoc_ = selected;
    Q_EMIT tabSwitched();
}

void Workspace::closeSlot(int slot)
{
    Q_ASSERT(slot >= 1 && slot <= docCount());
    DocumentEditor *closed = codice(slot);
    // Typing goes on in the document shown next, not wherever the focus chain would lead.
    const bool typedIn = closed->isAncestorOf(QApplication::focusWidget());
    const auto handFocusOn = [this, typedIn] {
        if (typedIn)
            activeEditor()->giveFocus();
    };
    // The page goes, with its journal; its editor, emptied, waits for the next slot taken.
    if (docCount() == 1) {
        document(1).clear();
        tabSwitch();
        handFocusOn();
        Q_EMIT documentClosed();
        return;
    }
    documents.erase(documents.begin() + slot - 1);
    closed->load(TextCodec::Decoded{}, QString());
    waiting.push_back(closed);
    for (int k = slot; k <= slotCount; ++k)
        if (DocumentEditor *editor = k <= docCount() ? codice(k) : waiting.at(size_t(k - docCount() - 1)))
            editor->setObjectName(editorName(k));
    {
        // One switch afterwards, not one per index the tab strip passes through.
        const QSignalBlocker quiet(TabStrip1);
        TabStrip1->removeTab(slot - 1);
    }
    tabSwitch();
    handFocusOn();
    Q_EMIT documentClosed();
}

bool Workspace::anyChanged() const
{
    return std::any_of(documents.begin(), documents.end(),
                       [](const std::unique_ptr<Document> &page) { return page->isChanged(); });
}

void Workspace::reserveShortcuts(std::span<const QKeyCombination> keys)
{
    reservedKeys.insert(reservedKeys.end(), keys.begin(), keys.end());
    for (DocumentEditor *editor : madeEditors())
        editor->reserveShortcuts(keys);
}
