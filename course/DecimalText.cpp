#include "DecimalText.h"

QString decimalText(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    // A small negative figure rounded to nothing is written as nothing, without its sign.
    if (text.startsWith(u'-') && text.mid(1) == QString::number(0.0, 'f', decimals))
        text.remove(0, 1);
    return text.replace(u'.', u',');
}

QString decimalText(std::optional<double> value, int decimals)
{
    return value ? decimalText(*value, decimals) : QString();
}

QString wholeText(std::optional<int> value)
{
    return value ? QString::number(*value) : QString();
}
