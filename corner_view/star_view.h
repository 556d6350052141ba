// DCV, the canvas of the corner view: it keeps its own drawing surface (the line pattern is
// drawn onto it and never erased) and turns the scene by mRotation.
#pragma once

#include <QImage>

#include "starfield/star_field.h"
#include "ui/controls.h"

namespace tintbook {

class DCV : public PressableWidget {
public:
    DCV(QWidget* parent, int width, int height);

    double mRotation = 0;  // radians about the vertical axis
    Vector3D WorldToView(const Vector3D& p) const;
    int ViewToScreenX(const Vector3D& v) const;
    int ViewToScreenY(const Vector3D& v) const;

    // The drawing surface: what the view shows.
    QImage& surface() { return surface_; }
    const QImage& surface() const { return surface_; }
    int penWidth = 1;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage surface_;
};

}  // namespace tintbook
