// The real message boxes answer the keys a user presses as the program expects.

#include "DialogKeys.h"
#include "platform/DialogPrompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(UserPrompts::Answer)
Q_DECLARE_METATYPE(UserPrompts::Buttons)

class TestDialogPrompts : public QObject {
    Q_OBJECT

private slots:
    // The message at the end of a picture export: Enter and Escape only close it, the button
    // opens the folder.
    void okOpenFolderOpensOnlyByItsButton_data()
    {
        QTest::addColumn<int>("key");  // 0: the Open Folder button is clicked
        QTest::addColumn<UserPrompts::Answer>("answer");
        QTest::newRow("Enter") << int(Qt::Key_Return) << UserPrompts::Answer::Ok;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << UserPrompts::Answer::Ok;
        QTest::newRow("the button") << 0 << UserPrompts::Answer::Yes;
    }
    void okOpenFolderOpensOnlyByItsButton()
    {
        QFETCH(int, key);
        QFETCH(UserPrompts::Answer, answer);
        QTimer act;
        act.setInterval(10);
        connect(&act, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            act.stop();
            if (key != 0) {
                QTest::keyClick(box, Qt::Key(key));
                return;
            }
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QStringLiteral("Open &Folder"))
                    button->click();
        });
        act.start();
        DialogPrompts prompts(nullptr);
        QCOMPARE(prompts.Message(QStringLiteral("3 pictures written"), QStringLiteral("MevQSLPrint"),
                                 UserPrompts::Buttons::OkOpenFolder, UserPrompts::Icon::Information),
                 answer);
    }

    // Every button of a message has its Alt key, OK and Cancel as much as Yes and No.
    void everyButtonHasAnAltKey_data()
    {
        QTest::addColumn<UserPrompts::Buttons>("buttons");
        QTest::newRow("OK") << UserPrompts::Buttons::Ok;
        QTest::newRow("Yes, No") << UserPrompts::Buttons::YesNo;
        QTest::newRow("Yes, No, Cancel") << UserPrompts::Buttons::YesNoCancel;
        QTest::newRow("OK, Cancel") << UserPrompts::Buttons::OkCancel;
        QTest::newRow("OK, Open Folder") << UserPrompts::Buttons::OkOpenFolder;
    }
    void everyButtonHasAnAltKey()
    {
        QFETCH(UserPrompts::Buttons, buttons);
        QStringList problems{QStringLiteral("not shown")};
        QTimer act;
        act.setInterval(10);
        connect(&act, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                act.stop();
                problems = DialogKeys::Problems(*box);
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        act.start();
        DialogPrompts prompts(nullptr);
        prompts.Message(QStringLiteral("The design could not be saved."), QStringLiteral("MevQSLPrint"), buttons,
                        UserPrompts::Icon::Warning);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // A question of buttons of its own: Enter chooses the button it is given, which also has the
    // first focus (a focused button is the one Enter presses), and Escape the last.
    void chooseAnswersEnterAndEscape_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("enterButton");
        QTest::addColumn<int>("chosen");
        QTest::newRow("Enter, the first") << int(Qt::Key_Return) << 0 << 0;
        QTest::newRow("Enter, the second") << int(Qt::Key_Return) << 1 << 1;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << 2;
    }
    void chooseAnswersEnterAndEscape()
    {
        QFETCH(int, key);
        QFETCH(int, enterButton);
        QFETCH(int, chosen);
        const QStringList buttons = {QStringLiteral("&Reload"), QStringLiteral("&Keep Mine"), QStringLiteral("Cancel")};
        QString focused;
        QTimer act;
        act.setInterval(10);
        connect(&act, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                act.stop();
                if (const auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
                    focused = button->text();
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key(key));
            }
        });
        act.start();
        DialogPrompts prompts(nullptr);
        QCOMPARE(prompts.Choose(QStringLiteral("card.mevqsl was changed by another program."),
                                QStringLiteral("MevQSLPrint"), buttons, UserPrompts::Icon::Warning, enterButton),
                 chosen);
        QCOMPARE(focused, buttons[enterButton]);
    }
};

QTEST_MAIN(TestDialogPrompts)
#include "tst_dialogprompts.moc"
