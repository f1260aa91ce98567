// Each page is its title and then its paragraphs.

/** By their keys in the configuration's support section, and the page that updates and invitations lead to. */
export const PAGES = {
  aboutUs: ['About Ostrel', 'Ostrel brings board, card and cricket games of skill to one table, in English and Hindi.'],
  termsAndConditions: [
    'Terms and conditions',
    'You must be 18 or older, and play from a state in which games of skill are allowed.',
    'One person may hold one account. Entry fees are taken from your main balance first, then from your winnings.',
    'All money in the sandbox is play money. It has no value and cannot be paid out.',
  ],
  privacy: [
    'Privacy policy',
    'Your mobile number signs you in, and your position tells whether you may play where you are.',
    'The sandbox keeps what you enter in memory, on this machine, and forgets it when it stops.',
  ],
  refundAndCancellation: [
    'Refunds and cancellation',
    'When a table does not fill or a game is called off, your entry fee returns to the balance it came from.',
    'Leaving a game that has started forfeits the fee.',
  ],
  tds: ['Tax on winnings', 'Tax is deducted from net winnings when you withdraw. The wallet shows the amount first.'],
  fairPlay: [
    'Fair play',
    'Dice are rolled and cards are dealt on the server, never on a player’s device.',
    'Playing in league with others, or with several accounts, closes them all.',
  ],
  safeAndSecure: [
    'Safe and secure',
    'Your sign-in is stored encrypted on your device.',
    'Nobody from Ostrel will ever ask for your one-time password.',
  ],
  responsibleGaming: [
    'Responsible gaming',
    'Decide what you can afford before you play, and stop there.',
    'Never play to win back a loss. If it is no longer fun, take a break and talk to someone.',
  ],
  download: ['Get Ostrel', 'The newest version of Ostrel is offered on this page.'],
};

export const LEARNINGS = {
  start: {
    english: [
      'How to start a game',
      'Pick a game on the home screen, then a table whose entry fee suits you.',
      'The game starts as soon as the table is full. If it does not fill, you get your fee back.',
    ],
    hindi: [
      'खेल कैसे शुरू करें',
      'होम स्क्रीन पर कोई खेल चुनें, फिर अपनी पसंद की एंट्री फ़ीस वाली टेबल चुनें।',
      'टेबल भरते ही खेल शुरू हो जाता है। टेबल न भरे तो फ़ीस वापस मिल जाती है।',
    ],
  },
  wallet: {
    english: [
      'Your three balances',
      'Money that you add goes to your main balance, prizes to your winnings, and rewards to your bonus.',
      'Entry fees are paid from the main balance and the winnings.',
    ],
    hindi: [
      'आपके तीन बैलेंस',
      'जोड़े गए पैसे मुख्य बैलेंस में, जीती रकम विनिंग में और रिवॉर्ड बोनस में जाते हैं।',
      'एंट्री फ़ीस मुख्य बैलेंस और विनिंग से कटती है।',
    ],
  },
  withdraw: {
    english: [
      'How to withdraw',
      'Open the wallet, choose Withdraw, and enter an amount and your UPI address or bank account.',
      'Larger amounts need an identity check first.',
    ],
    hindi: [
      'पैसे कैसे निकालें',
      'वॉलेट खोलें, पैसे निकालने का विकल्प चुनें और रकम के साथ अपनी UPI आईडी या बैंक खाता भरें।',
      'बड़ी रकम के लिए पहले पहचान की जाँच ज़रूरी है।',
    ],
  },
};
