#pragma once

#include "ChapterFigures.h"

#include <QString>

#include <vector>

class ClassResults;

// A group's figures per chapter and for Gesamt, each as the class's own are defined, over
// the group's participants that the filter takes.
struct GroupFigures {
    QString group;
    std::vector<ChapterFigures> rows; // chapters 1 to 6, then Gesamt
};

// Every group of the class in the order of ClassResults::groups(), "(ohne Gruppe)" last;
// a group the filter takes nobody of keeps its rows, with no participants.
std::vector<GroupFigures> groupFigures(const ClassResults &results);
