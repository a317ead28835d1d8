#include "shell/gui/ImageWidget.h"

void ImageWidget::Move(int newX, int newY)
{
    x = newX;
    y = newY;
    right = x + cellWidth;
    bottom = y + cellHeight;
}
