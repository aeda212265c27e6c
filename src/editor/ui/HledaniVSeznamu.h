#pragma once
// The type-ahead of the editors' kind boxes: letters typed into the box are
// collected in lower case and the first item whose caption begins with them
// is chosen; a pause of the box's timer (named after the form's timer,
// "THledani") or the box getting the focus starts a new search.
#include <QObject>
#include <QString>
#include <QTimer>

class QComboBox;

class THledaniVSeznamu : public QObject {
    Q_OBJECT
public:
    // The timer is a child of the box's form with that object name.
    THledaniVSeznamu(QComboBox* box, int ms, const QString& casovac);

    const QString& Text() const { return text_; }
    QTimer& Casovac() { return *casovac_; }

signals:
    // An item was chosen by typing (the box's own signals are not sent).
    void Vybrano(int index);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QComboBox* box_;
    QTimer* casovac_;
    QString text_;
};
