#pragma once

#include <QRasterWindow>

/// Why the game can't start, said in a window of its own, for a player who started it from the desktop and sees no
/// terminal. Closed by a click or a key.
class StartFailure : public QRasterWindow {
public:
    /// `message` is the player's language; `detail` names the file or the folder, as the system put it.
    StartFailure(QString title, QString message, QString detail);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override { close(); }
    void keyPressEvent(QKeyEvent*) override { close(); }

private:
    QString title_;
    QString message_;
    QString detail_;
};
