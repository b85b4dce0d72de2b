#pragma once

#include <QString>

#include <string>
#include <vector>

// A class as a course leaves it: a hundred answer files a subfolder ("gruppe-0000", …),
// every record different, the same class every time. The benchmarks and the window test
// that must stay responsive read it.
namespace GeneratedClass {

// The path of the i-th file below `folder`.
QString file(const QString &folder, int i);
// Every file's path as the system spells it, for bare read loops.
std::vector<std::string> paths(const QString &folder, int files);
// Writes the class and returns paths(folder, files). Another seed gives the same files other
// answers, as a later reading of the class.
std::vector<std::string> write(const QString &folder, int files, unsigned seed = 11);
// Opens, reads 395 bytes from and closes each file: the least a reader must do.
void bareLoop(const std::vector<std::string> &paths);

} // namespace GeneratedClass
