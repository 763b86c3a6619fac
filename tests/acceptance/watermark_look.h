// A watermark's look, read from the page and worked out from a stored record, so that the two can be compared.
#pragma once

#include "tests/acceptance/page_model.h"
#include "tests/acceptance/user_tasks.h"

// Both leave out the scale of a fitted image, which the preview works out anew for each paper.
Look ShownLook(const PageDriver& page);
Look StoredLook(const WMSettingsRecord& record);

// Fails the test unless the block would print that record.
void ExpectBlockHolds(const WatermarkPrivateData& block, const WMSettingsRecord& record);
