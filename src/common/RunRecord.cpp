/*
 * Builds the one instance through KeptInstance; the lambda can reach the private constructor.
 */
#include "common/RunRecord.h"

#include "core/KeptInstance.h"

RunRecord& RunRecord::Instance() {
    return FrameWork::KeptInstance<RunRecord>([] { return new RunRecord(); });
}
