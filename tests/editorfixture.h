#pragma once

// For tests that type into one document editor of their own: the editor in a shown window, its
// component, and its text with the caret written as '|'.

#include "documenteditor.h"
#include "unitsupport.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWidget>

#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qsciscintilla.h>
#undef signals
#undef slots

#include <functional>
#include <memory>

class EditorFixture
{
public:
    // A fresh editor, shown in a window of 700 by 400 with the keyboard's focus; before runs on
    // the editor before the window is shown.
    void showEditor(const std::function<void(DocumentEditor &)> &before = {})
    {
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        editor = new DocumentEditor(window.get());
        if (before)
            before(*editor);
        layout->addWidget(editor);
        window->resize(700, 400);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        view = editor->findChild<QsciScintilla *>();
        QVERIFY(view);
        editor->giveFocus();
    }
    void closeEditor()
    {
        window.reset();
        editor = nullptr;
        view = nullptr;
    }

    // The text, the caret shown as '|'.
    QString textWithCaret() const
    {
        QString text = editor->text();
        return text.insert(editor->selStart(), u'|');
    }
    // Sets the text, the caret where text has its '|'.
    void setTextWithCaret(const QString &text)
    {
        const qsizetype caret = text.indexOf(u'|');
        editor->setText(QString(text).remove(caret, 1));
        editor->setSelStart(int(caret));
        // The marks of the tags and brackets follow the caret once the screen is painted.
        QCoreApplication::processEvents();
    }

    static long send(QsciScintillaBase *component, unsigned int message, unsigned long w = 0, long l = 0)
    {
        return component->SendScintilla(message, w, l);
    }

    std::unique_ptr<QWidget> window;
    DocumentEditor *editor = nullptr;
    QsciScintilla *view = nullptr;
};
