#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class ResultChart;
struct EvaluationState;

// The evaluation program's main window. Its first activation asks for the answer file,
// reads and scores it and fills the chart; afterwards it waits for "&Einzelauswertung"
// and "S&chließen".
class Tquorvelauswfrm : public QWidget
{
    Q_OBJECT

public:
    explicit Tquorvelauswfrm(EvaluationState &state, QWidget *parent = nullptr);

    // Runs the one-time flow of the first activation; later activations do nothing.
    void FormActivate();

    void button_endeClick();
    void detailClick();

private:
    void FormCreate();

    EvaluationState &m_state;
    QPushButton *button_ende = nullptr;
    ResultChart *Chart1 = nullptr;
    QPushButton *detail = nullptr;
    QLabel *Image1 = nullptr; // hidden; holds the last snapshot bitmap
    QLabel *Label3 = nullptr;
};
