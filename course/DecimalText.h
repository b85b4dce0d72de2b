#pragma once

#include <QString>

#include <optional>

// A figure as German spreadsheets and readers expect it, whatever the machine's language:
// a decimal comma, no thousands separator, no "-0,0". Empty where there is no figure.
QString decimalText(double value, int decimals);
QString decimalText(std::optional<double> value, int decimals);
QString wholeText(std::optional<int> value);
