#pragma once

#include "Platform/Controls/Label.h"

/// A label with a fixed text, which the scene names by its key.
class LocalizedText : public Label {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER key_ REQUIRED)

public:
    using Label::Label;

private:
    void componentComplete() override;

    QString key_;
};
