#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Controls/Picture.h"
#include "Shell/Base/AlertCanvas.h"

#include <QQmlComponent>

/// Opens each kind of alert as the screens do, and reports which actions ran.
class AlertSampler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A form of AlertCanvas::Show by its letter, or a case by its name.
    Q_INVOKABLE void SelectAlert(const QString& sample);
    Q_INVOKABLE void SelectToast(int type);
    Q_INVOKABLE void SelectPanel(bool withCancel);
    Q_INVOKABLE void SelectRate();
    Q_INVOKABLE void SelectClear();

private:
    void OnStart() override;
    AlertCanvas& NewAlert();
    /// An action that reports its name.
    Popup::Action Reporting(const QString& what);

    SCENE_REF(Picture, bkgImage);
    SCENE_REF(Label, report);
    SCENE_REF(QQmlComponent, alertTemplate);
    SCENE_REF(QQmlComponent, toastTemplate);
    SCENE_REF(QQmlComponent, rateTemplate);
    QStringList reported_;
    Subscription stale_;
};
