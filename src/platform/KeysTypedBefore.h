#pragma once

#include <QObject>

class QWidget;

// A box the program puts up takes only the keys typed at it: keys typed while the program was still busy
// before the box came up (a Return meant for the window the user worked in) reach the box once it is up,
// and are dropped, so that none of them answers it. Keys the window system does not stamp are let through.
class KeysTypedBefore : public QObject {
public:
    // For as long as the guard lives.
    explicit KeysTypedBefore(QWidget& box);
    ~KeysTypedBefore() override;
    KeysTypedBefore(const KeysTypedBefore&) = delete;
    KeysTypedBefore& operator=(const KeysTypedBefore&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_box;
    quint64 m_shownAt = 0;
};
