import { isHuman } from '../../common/bots.js';

/**
 * Who met whom in a knockout, and how it went. A round is a list of groups `{ code, players, scores, winner }`, of
 * which only the winner goes on.
 */
export class Bracket {
  rounds = [];

  /** Those who go into the next round, once this one is decided. */
  get winners() {
    return this.rounds.at(-1).map(({ winner }) => winner);
  }

  get isRoundDecided() {
    return this.winners.every(Boolean);
  }

  /** Adds a round. Real players are listed first, so that they meet each other. */
  draw(players, groupSize, newCode) {
    const order = [...players].sort((a, b) => isHuman(b) - isHuman(a));
    const groups = Array.from({ length: Math.ceil(order.length / groupSize) }, (_, index) => ({
      code: newCode(),
      players: order.slice(index * groupSize, (index + 1) * groupSize),
      scores: new Map(),
    }));
    this.rounds.push(groups);
    return groups;
  }

  /** `[{ roundNo, group }]` of the rounds that the player has reached. */
  pathOf(player) {
    return this.rounds.flatMap((groups, index) => {
      const group = groups.find(({ players }) => players.includes(player));
      return group ? [{ roundNo: index + 1, group }] : [];
    });
  }

  isOut(player) {
    const group = this.pathOf(player).at(-1)?.group;
    return Boolean(group?.winner ? group.winner !== player : group?.table?.seatOf(player).hasLeft);
  }

  /** A round's `[{ player, score, rank, isThrough }]`: its winners first, and then by score. */
  standings(roundNo) {
    const rows = (this.rounds[roundNo - 1] ?? []).flatMap(({ players, scores, winner }) =>
      players.map((player) => ({ player, score: scores.get(player) ?? 0, isThrough: player === winner })),
    );
    rows.sort((a, b) => b.isThrough - a.isThrough || b.score - a.score);
    return rows.map((row, index) => ({ ...row, rank: index + 1 }));
  }

  /** The player's place in the last round that they reached, and 0 if they reached none. */
  rankOf(player) {
    return this.standings(this.pathOf(player).length).find((row) => row.player === player)?.rank ?? 0;
  }
}
