// A dialog with a text left unmarked, and marks lupdate cannot read.
#include <QCoreApplication>
#include <QLabel>

const char* const kKinds[] = {QT_TR_NOOP("Round")};

class Faulty : public QObject {
    Q_OBJECT
public:
    void Show(QLabel* label)
    {
        label->setText(QStringLiteral("Not ready"));
        label->setToolTip(tr(kKinds[0]));
    }
};
