#pragma once

#include <QQuickItem>

/// Fills its parent and scales design units to it, so that what lies within is laid out the same in any window.
class CanvasScaler : public QQuickItem {
public:
    static constexpr QSizeF kReferenceSize{1080, 1920};

    enum class MatchMode {
        MatchWidthOrHeight, ///< as SetMatch says
        Expand,             ///< the reference size always fits, and the spare room is added; the default
    };

    explicit CanvasScaler(QQuickItem* parent);

    MatchMode Mode() const { return mode_; }
    qreal Match() const { return match_; }
    qreal ScaleFactor() const { return scaleFactor_; }

    void SetMatchMode(MatchMode mode);
    /// 0 scales by the width, 1 by the height.
    void SetMatch(qreal match);
    /// Multiplies the scale that the mode gives.
    void SetScaleFactor(qreal factor);

    /// The middle of the canvas, of the reference width at most, where the screens are.
    QRectF Column() const;

private:
    void Rescale();

    MatchMode mode_ = MatchMode::Expand;
    qreal match_ = 0;
    qreal scaleFactor_ = 1;
};
