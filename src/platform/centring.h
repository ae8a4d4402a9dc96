#pragma once
// Placing a control in the middle of a container. Offsets are the container's
// outer size minus the control's, halved and rounded half to even; the
// position is set relative to the control's own parent. Only Left and Top change.
class QWidget;

void Centra_objeto(QWidget* control, const QWidget* container);
void Centra_Objeto_Horizontal(QWidget* control, const QWidget* container);
