import { Refusal } from '../../frame/errors.js';

const DAY_MILLISECONDS = 24 * 3600 * 1000;

function setFreeGames({ profile }, count) {
  Object.assign(profile, { availableFreeGameCount: count, isFreeGameAvailable: count > 0 });
}

function takeFreeGame({ clock, config }, player) {
  const { profile } = player;
  if (!profile.isFreeGameAvailable) throw new Refusal(400, 'You have no free games left today');
  setFreeGames(player, Math.max(0, profile.availableFreeGameCount - 1));

  player.freeGamesReset?.cancel();
  const untilMidnight = (DAY_MILLISECONDS - (clock.now() % DAY_MILLISECONDS)) / 1000;
  const reset = () => setFreeGames(player, Number(config.current.freeGames.allowedGamesPerDay));
  player.freeGamesReset = clock.after(untilMidnight, reset);
  return () => setFreeGames(player, profile.availableFreeGameCount + 1);
}

/**
 * Takes what a seat costs: the fee in hundredths or, at a free table, one of the day's free games from a player whose
 * are counted. Throws a `Refusal`, or returns the function that gives it back.
 */
export function takeStake(sandbox, player, fee) {
  if (fee === 0 && player.profile.isProActive) return takeFreeGame(sandbox, player);
  const receipt = sandbox.ledger.payFee(player, fee);
  return () => sandbox.ledger.refund(player, receipt);
}
