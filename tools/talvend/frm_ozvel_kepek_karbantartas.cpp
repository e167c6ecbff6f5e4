// The set's maintenance tools and the definition viewer.
#include "tools/talvend/frm_ozvel_kepek.h"

namespace talvend {

void frm_ozvel_képek::cmd_biztonsági_mentés_Click() {}
void frm_ozvel_képek::Command1_Click() {}
void frm_ozvel_képek::cmd_HiányzóAdatKeresése_Click() {}
void frm_ozvel_képek::Command2_Click() {}

} // namespace talvend
