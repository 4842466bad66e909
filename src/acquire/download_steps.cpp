/*
 * Copies the download settings field by field into the filing configuration, and builds the
 * request policy of a weekly data spec.
 */
#include "acquire/download_steps.h"

#include "acquire/file_record.h"

namespace hoofline {

FilingConfig filingConfigOf(const DownloadSettings& settings)
{
    FilingConfig c;
    c.raceRoot = settings.raceRoot;
    c.masterRoot = settings.masterRoot;
    c.flashRoot = settings.flashRoot;
    c.MasterUM = settings.MasterUM;
    c.MasterRC = settings.MasterRC;
    c.OdzSave = settings.OdzSave;
    return c;
}

RequestPolicy weeklyPolicy(int endOfDataPanel)
{
    RequestPolicy policy;
    policy.panels.endOfData = endOfDataPanel;
    // At each change of file, panel 2 shows "-1". The policy's other fields keep their default
    // values.
    policy.panels.fileChange = 2;
    policy.panels.fileChangeText = "-1";
    return policy;
}

} // namespace hoofline
