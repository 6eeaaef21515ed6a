#include "workspace.h"

#include "documenteditor.h"

#include <QApplication>
#include <QFrame>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentMap>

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

} // namespace
#include <algorithm>


Workspace::Workspace(QWidget *parent)
    : QWidget(parent), TabStrip1(new QTabBar(this)), changedIcon(changedMark())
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
    codice(1)->setVisible(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TabStrip1);
    layout->addWidget(page, 1);

    TabStrip1->addTab(QString());
    setCaption(1, newDocumentCaption);

    connect(TabStrip1, &QTabBar::currentChanged, this, &Workspace::tabSwitch);
    // A click on the tab that is already selected changes no index but is a selection all the
    // same; a click on another tab arrives through currentChanged.
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0 && index == TabStrip1->currentIndex())
            tabSwitch();
    });
}

DocumentEditor *Workspace::codice(int slot) const
{
    DocumentEditor *editor = editors.at(slot - 1);
    // Made on first use: to the caller it was always there.
    return editor ? editor : const_cast<Workspace *>(this)->makeEditor(slot);
}

DocumentEditor *Workspace::makeEditor(int slot)
{
    auto *editor = new DocumentEditor(stack->parentWidget());
    editors[slot - 1] = editor;
    editor->setObjectName(QStringLiteral("codice(%1)").arg(slot));
    editor->setVisible(false);
    stack->addWidget(editor, 0, 0);
    // In the focus chain right after the editor made before it, as if all had been made at
    // once: a hidden editor hands the focus on along that chain.
    if (lastMade)
        QWidget::setTabOrder(lastMade->focusProxy(), editor->focusProxy());
    lastMade = editor;
    editor->reserveShortcuts(reservedKeys);
    // Editors move between slots when a document is closed.
    connect(editor, &DocumentEditor::aboutToChange, this, [this, editor] { takeSavedCopy(slotOf(editor)); });
    connect(editor, &DocumentEditor::savePointChanged, this, &Workspace::refreshChangedMarks);
    connect(editor, &DocumentEditor::storedTextLetGo, this, [this, editor](const QByteArray &text) {
        const int at = slotOf(editor);
        savedCopies[at - 1] = SavedCopy(text);
        compactInBackground(at);
    });
    Q_EMIT editorMade(editor);
    return editor;
}

std::vector<DocumentEditor *> Workspace::madeEditors() const
{
    std::vector<DocumentEditor *> made;
    for (DocumentEditor *editor : editors)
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

void Workspace::setCaption(int slot, const QString &caption)
{
    TabStrip1->setTabText(slot - 1, caption);
    TabStrip1->setTabToolTip(slot - 1, caption);
}

int Workspace::takeNextSlot()
{
    Q_ASSERT(!isFull());
    const int n = ++docCount_;
    TabStrip1->addTab(QString());
    for (int slotIndex = activeDoc_ + 1; slotIndex <= n; ++slotIndex)
        if (DocumentEditor *editor = editors.at(slotIndex - 1))
            editor->setVisible(false);
    // An empty new document is unchanged until something is typed into it.
    codice(n)->setText(QString());
    codice(n)->setSavePoint();
    refreshChangedMarks();
    return n;
}

bool Workspace::hasChangedMark(int slot) const
{
    return !TabStrip1->tabIcon(slot - 1).isNull();
}

void Workspace::refreshChangedMarks()
{
    // Every tab from its own editor, so that the marks follow the slots whatever moved.
    for (int slot = 1; slot <= TabStrip1->count() && slot <= slotCount; ++slot) {
        const bool changed = !codice(slot)->isAtSavePoint();
        if (changed != hasChangedMark(slot))
            TabStrip1->setTabIcon(slot - 1, changed ? changedIcon : QIcon());
    }
}

void Workspace::tabSwitch()
{
    const int selected = selectedTab();
    if (selected < 1)
        return;
    Q_EMIT switchingTab();
    DocumentEditor *reference = codice(1);
    codice(docCount_)->setFontName(reference->fontName());
    codice(docCount_)->setFontSize(reference->fontSize());
    for (int k = 1; k <= slotCount; ++k)
        if (DocumentEditor *editor = k == selected ? codice(k) : editors.at(k - 1))
            editor->setVisible(k == selected);
    activeDoc_ = selected;
    Q_EMIT tabSwitched();
}

QByteArray Workspace::savedCopy(int slot) const
{
    const SavedCopy &copy = savedCopies.at(slot - 1);
    if (copy.isKeptByEditor())
        return codice(slot)->storedText();
    return copy.isEditorsTextAtSavePoint() ? codice(slot)->utf8().toByteArray() : copy.copiedText();
}

bool Workspace::savedCopyEquals(int slot, QByteArrayView bytes) const
{
    return bytes.size() == savedCopySize(slot) && savedCopyHolds(slot, 0, bytes);
}

bool Workspace::savedCopyHolds(int slot, qsizetype offset, QByteArrayView bytes) const
{
    const SavedCopy &copy = savedCopies.at(slot - 1);
    if (copy.isKeptByEditor())
        return codice(slot)->storedTextHolds(offset, bytes);
    if (copy.isEditorsTextAtSavePoint()) {
        const QByteArrayView text = codice(slot)->utf8();
        return offset >= 0 && bytes.size() <= text.size() - offset && text.sliced(offset, bytes.size()) == bytes;
    }
    return copy.holds(offset, bytes);
}

qsizetype Workspace::savedCopySize(int slot) const
{
    const SavedCopy &copy = savedCopies.at(slot - 1);
    return copy.isEditorsTextAtSavePoint() ? codice(slot)->utf8().size() : copy.size();
}

void Workspace::setSavedCopy(int slot, const QByteArray &text)
{
    if (!holdInEditor(slot, text.size()))
        savedCopies[slot - 1] = SavedCopy(text);
    Q_EMIT savedCopyChanged(slot);
}

void Workspace::refreshSavedCopy(int slot)
{
    const QByteArrayView text = codice(slot)->utf8();
    if (!holdInEditor(slot, text.size()))
        savedCopies[slot - 1] = SavedCopy(text.toByteArray());
    Q_EMIT savedCopyChanged(slot);
}

void Workspace::setDifferingSavedCopy(int slot, const QByteArray &text)
{
    savedCopies[slot - 1] = SavedCopy(text);
    codice(slot)->forgetSavePoint();
    compactInBackground(slot);
    Q_EMIT savedCopyChanged(slot);
}

int Workspace::slotOf(const DocumentEditor *editor) const
{
    if (!editor)
        return 0;
    const auto found = std::find(editors.begin(), editors.end(), editor);
    return found == editors.end() ? 0 : int(found - editors.begin()) + 1;
}

void Workspace::closeSlot(int slot)
{
    Q_ASSERT(slot >= 1 && slot <= docCount_);
    Q_EMIT closing(slot);
    DocumentEditor *closed = codice(slot);
    // Typing goes on in the document shown next, not wherever the focus chain would lead.
    const bool typedIn = closed->isAncestorOf(QApplication::focusWidget());
    const auto handFocusOn = [this, typedIn] {
        if (typedIn)
            activeEditor()->giveFocus();
    };
    // An empty editor with the settings of a new document, no file and no history.
    closed->load(TextCodec::Decoded{}, QString());
    if (docCount_ == 1) {
        setSavedCopy(1, QByteArray());
        setCaption(1, newDocumentCaption);
        refreshChangedMarks();
        tabSwitch();
        handFocusOn();
        return;
    }
    std::rotate(editors.begin() + slot - 1, editors.begin() + slot, editors.end());
    std::rotate(savedCopies.begin() + slot - 1, savedCopies.begin() + slot, savedCopies.end());
    std::rotate(compacting.begin() + slot - 1, compacting.begin() + slot, compacting.end());
    savedCopies.back() = SavedCopy();
    for (int k = slot; k <= slotCount; ++k)
        if (DocumentEditor *editor = editors.at(k - 1))
            editor->setObjectName(QStringLiteral("codice(%1)").arg(k));
    --docCount_;
    {
        // One switch afterwards, not one per index the tab strip passes through.
        const QSignalBlocker quiet(TabStrip1);
        TabStrip1->removeTab(slot - 1);
    }
    refreshChangedMarks();
    tabSwitch();
    handFocusOn();
}

bool Workspace::holdInEditor(int slot, qsizetype size)
{
    DocumentEditor *editor = codice(slot);
    editor->setSavePoint();
    if (size < SavedCopy::compactFrom)
        return false;
    savedCopies[slot - 1] = SavedCopy::heldByEditor(size);
    editor->keepStoredText();
    editor->reportFirstChange();
    return true;
}

void Workspace::takeSavedCopy(int slot)
{
    // The editor is still at its save point: its text is the saved one.
    SavedCopy &copy = savedCopies[slot - 1];
    if (!copy.isEditorsTextAtSavePoint())
        return;
    if (codice(slot)->keepsStoredText()) {
        copy = SavedCopy::keptByEditor(copy.size());
        return;
    }
    copy = SavedCopy(codice(slot)->utf8().toByteArray());
    compactInBackground(slot);
}

void Workspace::compactInBackground(int slot)
{
    // The pieces are compressed on worker threads from a shared, unchanging text; they are
    // taken only if that text is still the copy waiting for them.
    const SavedCopy &copy = savedCopies[slot - 1];
    if (!copy.needsCompacting() || compacting[slot - 1])
        return;
    const QByteArray plain = copy.plainText();
    QList<qsizetype> offsets;
    for (qsizetype offset = 0; offset < plain.size(); offset += SavedCopy::pieceSize)
        offsets << offset;
    auto *watcher = new QFutureWatcher<QByteArray>(this);
    // The document may have moved to another slot meanwhile, when one before it was closed.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, editor = codice(slot), watcher, plain] {
        const QList<QByteArray> pieces = watcher->future().results();
        const int at = slotOf(editor);
        savedCopies[at - 1].adoptPieces(plain, std::vector<QByteArray>(pieces.cbegin(), pieces.cend()));
        watcher->deleteLater();
        compacting[at - 1] = false;
        compactInBackground(at);   // a copy taken meanwhile
    });
    compacting[slot - 1] = true;
    watcher->setFuture(QtConcurrent::mapped(offsets, [plain](qsizetype offset) {
        return SavedCopy::compressed(plain, offset);
    }));
}

bool Workspace::isChanged(int slot) const
{
    const DocumentEditor *editor = codice(slot);
    // At the save point the text is the saved one; otherwise compare, since an edit may have
    // been undone by hand.
    if (editor->isAtSavePoint())
        return false;
    if (savedCopies.at(slot - 1).isKeptByEditor())
        return !editor->matchesStoredText();
    const QByteArrayView text = editor->utf8();
    const DocumentEditor::Untouched untouched = editor->untouchedSinceSavePoint();
    return !savedCopies.at(slot - 1).matches(text, untouched.head, untouched.tail);
}

bool Workspace::anyChanged() const
{
    for (int slot = 1; slot <= docCount_; ++slot)
        if (isChanged(slot))
            return true;
    return false;
}

void Workspace::reserveShortcuts(std::span<const QKeyCombination> keys)
{
    reservedKeys.insert(reservedKeys.end(), keys.begin(), keys.end());
    for (DocumentEditor *editor : madeEditors())
        editor->reserveShortcuts(keys);
}
