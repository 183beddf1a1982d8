#pragma once
// The window behind the stage, for native widgets (text fields) that float
// above the display list as they do on a phone.
#include <QRect>
#include <QRectF>
#include <QWidget>
#include <functional>

#include "platform/lifetime.h"

namespace platform::internal {

QWidget* StageWidget();
// Maps a rectangle in canvas units to the window's pixels.
QRect CanvasToWidget(const QRectF& canvas);
// Scale of canvas units to window pixels.
double CanvasScale();
// Called after the window changed size, so native widgets can follow.
void OnStageGeometry(const Guard& owner, std::function<void()> listener);

}  // namespace platform::internal
