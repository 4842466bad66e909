#include "app/child_window_table_qt.h"

#include "acquire/jv_link.h"
#include "views/download/frmDIFF.h"
#include "views/flash/frmODDS.h"

namespace hoofline {

ChildWindowTable applicationWindows()
{
    return {
        {"frmDIFF", [](const ChildWindowContext& c) { return new frmDIFF(c); }},
        {"frmODDS", [](const ChildWindowContext& c) { return new frmODDS(c); }},
    };
}

} // namespace hoofline
