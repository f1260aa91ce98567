import { seatedConfiguration } from '../common/seated-games.js';

/** The part of the fees that is paid out as the prize. */
export const PAYOUT = 0.9;
/** No bot ever comes to this table, so that a search can be seen to run out. */
export const NEVER_FILLS = 'hc-100';

const FREE_TABLE_PRIZE = '2';

/** Fee and wickets. */
const TABLE_TYPES = [
  [0, 2],
  [5, 2],
  [10, 3],
  [25, 2],
  [50, 3],
  [100, 3],
].map(([fee, wickets], index) => ({
  tableTypeId: `hc-${fee}`,
  amount: String(fee),
  winnings: fee > 0 ? String(Math.round(fee * 2 * PAYOUT)) : FREE_TABLE_PRIZE,
  wickets: String(wickets),
  userCount: 26 - 4 * index,
}));

/** A title and its paragraphs, by language. */
export const HOW_TO_PLAY = {
  en: [
    'How to play Hand Cricket',
    'A coin toss decides who bats first. Each side bats for one innings of six balls.',
    'On every ball both players pick a number from 1 to 6. Different numbers: the batsman scores his. The same number: he is out.',
    'Each number can be picked only twice an innings; the buttons show how many picks are left.',
    'An innings ends after six balls or the last wicket. In the second innings, pass the target to win.',
  ],
  hi: [
    'हैंड क्रिकेट कैसे खेलें',
    'सिक्का उछालकर तय होता है कि पहले बल्लेबाज़ी कौन करेगा। हर खिलाड़ी छह गेंदों की एक पारी खेलता है।',
    'हर गेंद पर दोनों खिलाड़ी 1 से 6 तक कोई अंक चुनते हैं। अंक अलग हों तो बल्लेबाज़ को अपने अंक के रन मिलते हैं। अंक एक जैसे हों तो वह आउट।',
    'हर अंक एक पारी में सिर्फ़ दो बार चुना जा सकता है; बटन बताते हैं कि कितनी बार बाक़ी है।',
    'पारी छह गेंदों या आख़िरी विकेट पर ख़त्म होती है। दूसरी पारी में लक्ष्य पार करें और जीतें।',
  ],
};

export const configuration = (origin) =>
  seatedConfiguration(origin, {
    path: 'handcricket',
    howToPlay: HOW_TO_PLAY,
    messages: ['Hello!', 'Good luck!', 'What a shot!', 'Howzat!', 'Well bowled!', 'Play fast!', 'Good game!'],
    tables: TABLE_TYPES,
  });
