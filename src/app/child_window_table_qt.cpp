#include "app/child_window_table_qt.h"

#include "acquire/jv_link.h"
#include "views/download/frmDIFF.h"
#include "views/flash/frmODDS.h"
#include "views/race/frmDEN.h"
#include "views/payout/frmPAY.h"
#include "views/pat/frmPAT.h"

namespace hoofline {

ChildWindowTable applicationWindows()
{
    return {
        {"frmDIFF", [](const ChildWindowContext& c) { return new frmDIFF(c); }},
        {"frmODDS", [](const ChildWindowContext& c) { return new frmODDS(c); }},
        {"frmDEN", [](const ChildWindowContext& c) { return new frmDEN(c); }},
        {"frmPAY", [](const ChildWindowContext& c) { return new frmPAY(c); }},
        {"frmPAT", [](const ChildWindowContext& c) { return new frmPAT(c); }},
    };
}

} // namespace hoofline
