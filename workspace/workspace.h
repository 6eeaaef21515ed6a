#pragma once

#include "savedcopy.h"

#include <QByteArray>
#include <QIcon>
#include <QKeyCombination>
#include <QLatin1StringView>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <span>
#include <vector>

class DocumentEditor;
class QGridLayout;
class QTabBar;

// The fourteen document slots: the editors codice(1..14), their saved copies and the tab strip.
// Slots 1..docCount are in use, each with its tab; closing one moves the later ones down.
// Exactly one editor is visible, the one of the active slot, which is always the selected tab.
// A slot's editor is made when the slot is first used, so that starting does not pay for
// fourteen of them; walks over every slot go through madeEditors().
class Workspace : public QWidget
{
    Q_OBJECT
public:
    static constexpr int slotCount = 14;
    static constexpr QLatin1StringView newDocumentCaption{"Nuovo documento"};

    explicit Workspace(QWidget *parent = nullptr);

    int docCount() const { return docCount_; }
    int activeDoc() const { return activeDoc_; }
    bool isFull() const { return docCount_ >= slotCount; }

    // The slot's editor, made now if the slot was never used, set up as every editor is.
    DocumentEditor *codice(int slot) const;
    // The editors made so far, in slot order; a slot never used has none yet.
    std::vector<DocumentEditor *> madeEditors() const;
    // Runs setUp on every editor: now on those made so far, then on each one as it is made,
    // after the workspace's own set-up and in the order of the calls. context ends it.
    void forEveryEditor(QObject *context, const std::function<void(DocumentEditor *)> &setUp);
    DocumentEditor *activeEditor() const { return codice(activeDoc_); }
    QTabBar *tabStrip() const { return TabStrip1; }
    // Index of the selected tab, from 1.
    int selectedTab() const;

    // A tab's caption is the document's path, or "Nuovo documento" for a document without a file.
    QString caption(int slot) const;
    void setCaption(int slot, const QString &caption);

    // Takes slot docCount + 1 with an empty editor and an empty tab; the active slot, the
    // selected tab and the visible editor stay as they were. The caller checks isFull() first.
    int takeNextSlot();

    // Runs whenever the user selects a tab (also the one already selected): slot 1's font goes
    // to the slot at docCount, the selected slot's editor is shown and becomes the active one.
    void tabSwitch();

    // The saved copy is the text as last loaded or saved; a slot is changed when its editor's
    // text differs from it.
    QByteArray savedCopy(int slot) const;
    // Whether bytes are the saved text, compared where it lies, without a copy of it.
    bool savedCopyEquals(int slot, QByteArrayView bytes) const;
    // The same for a piece of it: whether the saved text holds bytes from offset on.
    bool savedCopyHolds(int slot, qsizetype offset, QByteArrayView bytes) const;
    qsizetype savedCopySize(int slot) const;
    const SavedCopy &savedCopyOf(int slot) const { return savedCopies.at(slot - 1); }
    // The editor holds text right now. A large text is not copied: the editor keeps the saved
    // bytes its changes overwrite.
    void setSavedCopy(int slot, const QByteArray &text);
    void refreshSavedCopy(int slot);                       // saved copy := the editor's text
    // The stored text differs from the editor's: the document counts as changed.
    void setDifferingSavedCopy(int slot, const QByteArray &text);
    bool isChanged(int slot) const;
    bool anyChanged() const;

    void reserveShortcuts(std::span<const QKeyCombination> keys);

    // A tab shows a mark while its document is away from its save point (changed since it
    // was opened or saved); the caption stays the path.
    bool hasChangedMark(int slot) const;
    void refreshChangedMarks();
    // The slot whose editor this is, or 0.
    int slotOf(const DocumentEditor *editor) const;
    // Lets go of a slot's document: the slots after it move down with their editors, tabs and
    // saved copies, so that tab i stays slot i and codice(i) its editor. The last document
    // closed leaves one empty "Nuovo documento". The selected tab stays the same document,
    // or becomes its neighbour when it was the one closed.
    void closeSlot(int slot);

Q_SIGNALS:
    // A slot's editor was made, set up by the workspace; forEveryEditor() is the usual way in.
    void editorMade(DocumentEditor *editor);
    // The saved copy of a slot was set: the document was loaded, saved or found different.
    void savedCopyChanged(int slot);
    // A slot's document is about to be closed; codice(slot) is still its editor.
    void closing(int slot);
    // The close button of a tab, or a middle click on it, asks for its document to be closed.
    void closeRequested(int slot);
    // A tab was selected; emitted before the switch does anything.
    void switchingTab();
    // The switch is done: the selected slot is the active one.
    void tabSwitched();

private:
    DocumentEditor *makeEditor(int slot);
    // Puts the editor at its save point; a large text stays the editor's, which keeps what
    // its changes overwrite.
    bool holdInEditor(int slot, qsizetype size);
    void takeSavedCopy(int slot);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void compactInBackground(int slot);

    QTabBar *TabStrip1;
    QGridLayout *stack;   // the place the editors share
    QIcon changedIcon;
    std::vector<QKeyCombination> reservedKeys;
    // Null for a slot never used; codice() fills it.
    mutable std::array<DocumentEditor *, slotCount> editors{};
    DocumentEditor *lastMade = nullptr;
    std::array<SavedCopy, slotCount> savedCopies;
    std::array<bool, slotCount> compacting{};
    int docCount_ = 1;
    int activeDoc_ = 1;
};
