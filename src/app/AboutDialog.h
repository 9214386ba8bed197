#pragma once
// The About box: the program's icon, name and version, laid out in dialog units so it keeps
// its proportions with any dialog font.

#include <QDialog>

class QLabel;
class QPushButton;

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    QLabel* VersionLine() const { return m_version; }
    QLabel* SecondLine() const { return m_second; }
    QPushButton* OkButton() const { return m_ok; }

    static QString VersionText();
    static QString SecondLineText();

private:
    QLabel* m_version = nullptr;
    QLabel* m_second = nullptr;
    QPushButton* m_ok = nullptr;
};
