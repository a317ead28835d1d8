#pragma once
// The boards' daily job: head-coach contract decisions, the confidence
// reviews of the clubs whose review date is today, and on 30 September the
// season's first league review dates.

void RunBoardDailyJobs();
// The first league review date of every league club for the new season;
// European review dates are cleared.
void ScheduleBoardReviews();
// Reviews every league club whose league or European review date is today.
void ReviewBoards();
// The day of the next regular-season review: 17 to 26 days from today.
double NextRegularReviewDate();
