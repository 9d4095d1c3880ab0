#pragma once

#include "Platform/Controls/ScrollView.h"

/// The screens' list. A drag that begins across its axis goes to the views around it, as with every DragArea.
class ScrollRectEx : public ScrollView {
    Q_OBJECT
    QML_ELEMENT
};
