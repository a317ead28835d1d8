// Reminders of the negotiations waiting for the managers.

#include "club/NegotiationNotices.h"

#include <string>

#include "db/IdList.h"
#include "db/QueryText.h"
#include "db/RecordsMarket.h"
#include "market/ContractTalks.h"
#include "market/TransferTalks.h"
#include "news/NewsContract.h"
#include "news/NewsTransfer.h"
#include "season/SeasonGlobals.h"
#include "setup/SetupGlobals.h"
#include "shell/WaitBox.h"

namespace {

constexpr int kTransferMeetingWait =
    14;  // a transfer waiting for a meeting proposal is announced on this day
constexpr int kContractMeetingWait = 13;  // a contract talk waiting for one, on this day

// "(a,b)": the managers' clubs; empty when no manager has one.
std::string ManagerClubs() {
  std::string list;
  const int managers = g_NumManagers < kMaxManagers ? g_NumManagers : kMaxManagers;
  for (int slot = 1; slot <= managers; ++slot) {
    if (g_ManagerTeam[slot] > 0) AppendToIdList(&list, g_ManagerTeam[slot]);
  }
  return list.empty() ? list : "(" + list + ")";
}

}  // namespace

void NotifyManagersOfNegotiations() {
  const std::string clubs = ManagerClubs();
  if (clubs.empty()) return;
  const double today = g_CurrentDate;

  TrattativeRow24b deals;
  BaseQueryText(2);
  deals.Open(
      AppendQueryText("%s WHERE (Mittente IN %s OR Destinatario IN %s) AND ((Progresso=2 AND ProxUpdate=?) "
                      "OR (Progresso=3 AND LastUpdate=?)) ",
                      clubs.c_str(), clubs.c_str()),
      today, today - kTransferMeetingWait);
  for (; !deals.Eof(); deals.MoveNext()) NewsTransferTalks().PostManagerNotice(deals);

  TrattativeContrattiSquadreRow17 talks;
  BaseQueryText(8);
  talks.Open(AppendQueryText("%s WHERE Trattativecontratti.progresso IN(%d,%d) AND IdSquadra IN %s",
                             int(ContractMeetingSet), int(ContractAwaitingMeeting), clubs.c_str()));
  for (; !talks.Eof(); talks.MoveNext()) {
    TickWaitBox();
    const bool meetingToday = talks.Progresso == ContractMeetingSet && talks.ProxUpdate == today;
    const bool waitedLongEnough =
        talks.Progresso == ContractAwaitingMeeting && today - talks.LastUpdate == kContractMeetingWait;
    if (meetingToday || waitedLongEnough) NewsContractTalks().PostManagerNotice(talks);
  }
}
