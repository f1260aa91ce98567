import { sampleName } from '../../flows/money/names.js';

const AVATARS = 8;
const STATES = ['Maharashtra', 'Punjab', 'Kerala', 'West Bengal', 'Rajasthan', 'Gujarat', 'Delhi'];

export const isHuman = (player) => !player.isBot;

/** Gives a function that makes one opponent after another. A bot looks like a player, and has no wallet. */
export function botMaker(random, statisticsKey) {
  let count = 0;
  return () => {
    const index = count++;
    const number = `9${random.integer(100_000_000, 999_999_999)}`;
    const record = { winMatches: random.integer(5, 120), lossMatches: random.integer(5, 120) };
    return {
      isBot: true,
      userId: `bot-${statisticsKey}-${index}`,
      profile: {
        name: sampleName(index),
        username: `User${number.slice(-6)}`,
        avatar: (index + 1) % AVATARS,
        rank: random.integer(1, 900),
        isKycVerified: index % 3 !== 2,
        mobileNumber: { dialingCode: '91', number },
        address: { state: STATES[index % STATES.length], country: 'India' },
        stats: { [statisticsKey]: record },
      },
    };
  };
}

/** The `playerInfo` of a table's player: what the others may know of them. */
export function playerInfo({ profile }) {
  const { name, username, isKycVerified, avatar, rank, mobileNumber, address, stats } = profile;
  return {
    name,
    username,
    ip: '127.0.0.1',
    isKycVerified,
    avatar,
    rank,
    matches: Object.values(stats).reduce((sum, game) => sum + game.winMatches + game.lossMatches, 0),
    mobileNumber: { dialingCode: mobileNumber.dialingCode },
    address: { state: address.state, country: address.country },
  };
}
