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
    // Whether rows of files found gone are still leaving; the keeper tells the loader
    // (ClassLoader::removalFinished) when the last has gone.
    virtual bool isRemoving() const = 0;

protected:
    ClassBatchSink() = default;
    ClassBatchSink(const ClassBatchSink &) = default;
    ClassBatchSink &operator=(const ClassBatchSink &) = default;
};
