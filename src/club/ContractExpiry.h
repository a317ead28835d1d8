#pragma once
// The fixed days of the contract year: 30 June settles the leaving players,
// the reserved club's contracts and the ending contracts of the computer
// clubs' players hurt for long; 24 and 31 March warn of and close the
// transfer window.

// Sezione of the managers' transfer-window notices.
enum MarketNotice {
  NoticeWindowClosing = 1001,  // 24 March
  NoticeWindowClosed = 1002,   // 31 March
  NoticeContractsEnd = 1003,   // 30 June
};

void ReleaseExpiredContracts();
// Kind 1: the 24 March notice; 2: the window closes, then its notice; 3: the
// 30 June notice. Any other kind does nothing.
void MarketDeadline(int kind);
