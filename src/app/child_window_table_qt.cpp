/*
 * Builds the table that maps each child-window name to a factory creating that window from a
 * ChildWindowContext. The main window looks a name up here when a toolbar button, a menu item or
 * another window asks for it. A name missing from the table opens nothing, and its toolbar button
 * stays disabled.
 */
#include "app/child_window_table_qt.h"

#include "acquire/jv_link.h"
#include "views/download/frmDIFF.h"
#include "views/flash/frmODDS.h"
#include "views/notices/frmINFO.h"
#include "views/odds_series/frmSERIES.h"
#include "views/pat/frmPAT.h"
#include "views/payout/frmPAY.h"
#include "views/race/frmDEN.h"
#include "views/silks/frmFUKU.h"
#include "views/viewer/frmFILE.h"

namespace hoofline {

// Each call returns a fresh table. The main window runs a returned QDialog modally and then
// deletes it; any other widget goes into a subwindow of its MDI area.
ChildWindowTable applicationWindows()
{
    return {
        {"frmDIFF", [](const ChildWindowContext& c) { return new frmDIFF(c); }},
        {"frmODDS", [](const ChildWindowContext& c) { return new frmODDS(c); }},
        {"frmDEN", [](const ChildWindowContext& c) { return new frmDEN(c); }},
        {"frmPAY", [](const ChildWindowContext& c) { return new frmPAY(c); }},
        {"frmPAT", [](const ChildWindowContext& c) { return new frmPAT(c); }},
        {"frmINFO", [](const ChildWindowContext& c) { return new frmINFO(c); }},
        {"frmFILE", [](const ChildWindowContext& c) { return new frmFILE(c); }},
        {"frmFUKU", [](const ChildWindowContext& c) { return new frmFUKU(c); }},
        // Opened from the race lists of frmODDS and frmDEN, not from the toolbar.
        {"frmSERIES", [](const ChildWindowContext& c) { return new frmSERIES(c); }},
    };
}

} // namespace hoofline
