#pragma once

#include <QColor>
#include <QObject>

/// The words of the platform's own sheets. They are English until the game supplies its own.
struct SheetTexts {
    Q_GADGET
    Q_PROPERTY(QString shareTitle MEMBER shareTitle)
    Q_PROPERTY(QString copyText MEMBER copyText)
    Q_PROPERTY(QString copyPicture MEMBER copyPicture)
    Q_PROPERTY(QString savePicture MEMBER savePicture)
    Q_PROPERTY(QString close MEMBER close)
    Q_PROPERTY(QString videoTitle MEMBER videoTitle)
    Q_PROPERTY(QString videoHint MEMBER videoHint)

public:
    QString shareTitle = "Share";
    QString copyText = "Copy text";
    QString copyPicture = "Copy picture";
    QString savePicture = "Save picture";
    QString copied = "Copied. Paste it anywhere.";
    QString savedAs = "Saved as {0}";
    QString saveFailed = "The picture could not be saved in {0}";
    QString close = "Close";
    QString videoTitle = "One capture clears the rank and the file";
    QString videoHint = "Watch to the end for your reward";
    QString rewardEarned = "Reward earned!";
};

/// Their colours, for the game to keep in step with its theme.
struct SheetColors {
    Q_GADGET
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor text MEMBER text)
    Q_PROPERTY(QColor accent MEMBER accent)
    Q_PROPERTY(QColor secondAccent MEMBER secondAccent)

public:
    QColor background{53, 55, 105};
    QColor text{236, 236, 236};
    QColor accent{252, 116, 166};
    QColor secondAccent{131, 206, 232};
};
