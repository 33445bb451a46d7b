/*
 * Picks a figure's unit label from kBoxFigureLabels according to the unit system flag.
 */
#include "engine/box_calculator_labels.h"

namespace resonara {

std::string_view BoxFigureLabel(BoxFigure figure, bool english) {
    const BoxFigureLabels& labels = LabelsOf(figure);
    return english ? labels.english : labels.metric;
}

}  // namespace resonara
