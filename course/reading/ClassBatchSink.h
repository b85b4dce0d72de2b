#pragma once

#include "ClassReading.h"

// Where the class loader hands what it read: whatever keeps the class (the window's table).
// The loader knows no more of it than this.
class ClassBatchSink
{
public:
    virtual ~ClassBatchSink() = default;

    virtual void applyBatch(ClassBatch &&batch) = 0;
    virtual void clear() = 0;
    // Whether parts handed over are still going in, or rows of files found gone still
    // leaving; the keeper tells the loader (ClassLoader::caughtUp) when all is done.
    virtual bool isCatchingUp() const = 0;

protected:
    ClassBatchSink() = default;
    ClassBatchSink(const ClassBatchSink &) = default;
    ClassBatchSink &operator=(const ClassBatchSink &) = default;
};
