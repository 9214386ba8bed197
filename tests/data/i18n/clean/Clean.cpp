// A dialog whose every text is marked.
#include <QCoreApplication>
#include <QLabel>

class Clean : public QObject {
    Q_OBJECT
public:
    void Show(QLabel* label)
    {
        label->setText(tr("Ready"));
        label->setToolTip(QStringLiteral("<b>%1</b>").arg(tr("Call sign")));
        label->setObjectName(QStringLiteral("callLabel"));
    }
};
