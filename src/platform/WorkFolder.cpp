/*
 * Switches off QTemporaryDir's removal just before the base destructor would act on it.
 */
#include "platform/WorkFolder.h"

#include "platform/RunningCopies.h"
#include "platform/SpareWork.h"

WorkFolder::~WorkFolder()
{
    if (SpareWork::isSkipped() && RunningCopies::inCopyFolder(path()))
        setAutoRemove(false);
}
